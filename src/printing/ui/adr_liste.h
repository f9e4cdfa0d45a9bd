#pragma once

#include <QDialog>
#include <memory>

#include "printing/adressdruck.h"

namespace Ui {
class TAdrDrListe;
}

namespace bw {

class Speicher;
class TAdr_Druck;

// The address list ("Adressenliste"): one row per guest handed over by an address output, the
// counts of empty address parts, and the printouts of the rows on labels or envelopes with the
// printer of the address section. It owns the settings dialog of those printouts.
class TAdrDrListe : public QDialog {
    Q_OBJECT
public:
    // The settings record (Vorg_FormAdressen) and the printer record of `speicher` are used and
    // changed; confirmed settings are written to the settings file at once.
    explicit TAdrDrListe(Speicher& speicher, QWidget* parent = nullptr);
    ~TAdrDrListe() override;

    // The working record of the list and of every address printout: counters and settings.
    Adressen_Druck_Rec_Typ AdrDruckRec_GL;
    void Init__Globalen_Record_AdrDruckRec_GL();

    // Before an address output: zero the counters, then empty the list to its header row.
    void Init_Fehlerzaehler_Rec_in_AdrDruckRec__GL();
    void Reset_Adressenausgabe_StringGrid_u_usw();
    // Appends one row built from the guest's address and counts its empty parts.
    bool Neue_Adresse_im_StrGrid_Adressen_in_AdrDrListe_speichern(const KundenDaten_Typ& gast);
    // Opens modally at XL + 40, YO + 60 with the information filled; true when closed with
    // "  Close Windows", false on Escape.
    bool ShowModal_AdrDr_List(int XL, int YO);

    // The settings dialog; the output run opens it before every address output.
    TAdr_Druck& Adr_Druck() { return *adr_druck_; }
    const Adressenliste& Adressen() const { return adressen_; }

private:
    void Informationen_zeigen();
    void Drucken(bool testdruck);
    void Druckgestaltung();

    Speicher& speicher_;
    std::unique_ptr<Ui::TAdrDrListe> ui;
    Adressenliste adressen_;
    TAdr_Druck* adr_druck_;
};

}  // namespace bw
