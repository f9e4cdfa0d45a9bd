#pragma once

// The printed statistics report: selection criteria, current turnover and payments, value-added
// tax, statistics with service costs and contribution, and a block of lines for remarks, with a
// page header and a page footer with page numbers on every page.

#include "records/drucker_satz.h"
#include "selection/statistik.h"

namespace bw {

class Listen;

// Prints the report on the current printer with the printer settings of the statistics section
// (the font at most 8 points large) and puts the printer back into its start state afterwards. False when the
// job did not start or was cancelled.
bool Statistik_drucken(const Privater_Ausg_Rec_Typ& r, const Drucker_Datei_Rec_Typ& drucker_satz,
                       const Listen& listen);

// The title and prompt of the input box that asks for the information line.
QString Informationszeile_Titel();
QString Informationszeile_Frage();

}  // namespace bw
