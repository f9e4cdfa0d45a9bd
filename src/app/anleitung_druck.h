#pragma once

// The printout of the information tab: the list of the further programs and the terms of use
// with the short guide, on the current printer with a page header and page numbers.

#include <QString>

namespace bw {

QString Anleitung_Titel();  // "AGBs; Kurzanleitung und Hinweise"
QString Anleitung_Kopf();   // "Programm: Vermietung u. Verwaltung"

// Prints on the current printer with the global layout record; header and footer are off again
// afterwards. False when the job did not start or was cancelled.
bool Anleitung_drucken();

}  // namespace bw
