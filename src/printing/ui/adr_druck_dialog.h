#pragma once

#include <QDialog>
#include <QHash>
#include <QSize>
#include <memory>

#include "printing/adressdruck.h"
#include "records/drucker_satz.h"

class QLineEdit;

namespace Ui {
class TAdr_Druck;
}

namespace bw {

// The address-print settings dialog: texts, switches and font sizes of the six lines, the
// geometry of label sheets and envelopes, and the printer of the address section. It edits a
// copy and hands it back only on "OK".
class TAdr_Druck : public QDialog {
    Q_OBJECT
public:
    // `drucker` is the printer record whose address section the dialog shows and changes;
    // `AdrDruckRec_GL` the working record of the address list, which gets every confirmed setting.
    TAdr_Druck(Drucker_Datei_Rec_Typ& drucker, Adressen_Druck_Rec_Typ& AdrDruckRec_GL,
               QWidget* parent = nullptr);
    ~TAdr_Druck() override;

    // Opens modally at XL + 190, YO + 45 on the stored settings (the defaults while they were
    // never confirmed). "OK" takes the entries into AdrAng_Vorg and the list's record and
    // answers true; invalid numbers turn red and keep their value. "  Cancel" changes nothing.
    bool ShowModal_AdrDruck_Vorgaben(Vorg_FormAdressen_Typ& AdrAng_Vorg, int XL, int YO);

    // The settings as the dialog last showed or took them.
    const Adr__MassAngaben_Rec_Typ& TmpPrivRec() const { return tmp_; }

private:
    void Felder_fuellen(const Adr__MassAngaben_Rec_Typ& v);
    void Felder_uebernehmen(Adr__MassAngaben_Rec_Typ& v);
    void Schalter_fuellen(const Adr_Schalter_Typ& s);
    void Schalter_uebernehmen(Adr_Schalter_Typ& s) const;
    void Freigaben_setzen();
    void Druckerangaben_zeigen();
    void Etikettenmass_zeigen();
    void Standardwerte();
    void Drucker_zuruecksetzen();
    void Drucker_einrichten();
    void Schriften();

    Drucker_Datei_Rec_Typ& drucker_;
    Adressen_Druck_Rec_Typ& gl_;
    std::unique_ptr<Ui::TAdr_Druck> ui;
    QHash<QString, QLineEdit*> zahlenfelder_;
    Adr__MassAngaben_Rec_Typ tmp_{};
    QSize bereich_mm_;  // printable area of the address section's printer
};

}  // namespace bw
