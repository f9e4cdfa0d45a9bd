#pragma once

// Byte layouts of all record files: guest (and the older layout the import writes), apartment,
// settings, holiday and printer records, each with its size, its header record and its layout
// proofs.

#include "records/drucker_satz.h"
#include "records/ferien_satz.h"
#include "records/fewo_satz.h"
#include "records/gast260_satz.h"
#include "records/gast_satz.h"
#include "records/satz_grundlagen.h"
#include "records/system_satz.h"
