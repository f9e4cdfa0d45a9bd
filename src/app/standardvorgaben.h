#pragma once

// Standard settings of the program: what a fresh installation and the settings reset start with.

#include <QString>
#include <array>

#include "records/records.h"

namespace bw {

// Zero-fills the settings record and writes every standard setting into it: file sets,
// report files, payment plan, tax and fee rates, serial-letter variables and groups,
// spa-tax tables, invoice-name template, free guest fields and printer options.
// The time stamps of the standard file sets get `jetzt` (day count with time of day).
// The address-print geometry stays zero (not yet confirmed).
void Standardvorgaben_setzen(System_File_Rec_Typ& s, double jetzt);

// The names the 16 report files start with.
const std::array<QString, 16>& Standard_Berichtsdateien();

// Caption of the main window.
QString Fenstertitel();

}  // namespace bw
