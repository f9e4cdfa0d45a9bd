#pragma once

#include <QDialog>
#include <QPoint>
#include <memory>

#include "records/records.h"

class QPlainTextEdit;

namespace bw {

// Help on the spa-tax calculator: explanation and the group letters of one year. Its two year
// buttons step through a private copy of the tables, so the program's year index stays as it is.
class THelpKurb : public QDialog {
    Q_OBJECT
public:
    explicit THelpKurb(QWidget* parent = nullptr);
    ~THelpKurb() override;

    // Copies the tables, starts at their current year record and shows the window modally at
    // `position`.
    int ShowModal_Help_Kurbeitrag(const QPoint& position, const Kurtaxe_Vorgabe_Array_Typ& tabelle);

    int JahresIndex() const { return JahresIndex_Tmp_Privat; }

private:
    void Jahr_blaettern(int richtung);
    void Text_zeigen();

    std::unique_ptr<Kurtaxe_Vorgabe_Array_Typ> KurBeitrArray_Privat;
    int JahresIndex_Tmp_Privat = 1;
    QPlainTextEdit* text_;
};

}  // namespace bw
