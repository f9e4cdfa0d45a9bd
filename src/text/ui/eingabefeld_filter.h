#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <optional>

#include "text/eingabe.h"

class QLabel;
class QLineEdit;

namespace bw {

// Input behaviour of an edit field, attached by the field's objectName:
// - typed, pasted and input-method text passes the kind filter (EingabeKontrolle, optional)
//   and the text filter (Text_Taste_pruefen with 'T', 'N', 'U' or none) character by
//   character; rejected characters are dropped, converted ones inserted converted;
// - the field holds at most its limit (Feldlaenge of its objectName, or as set);
// - optionally a label shows the remaining length after every change;
// - optionally (switched by the mask) the background turns maroon while the text is
//   blanks only, and the menu-bar colour otherwise.
// The filter is a child of the field and lives as long as the field.
class Eingabefeld_Filter : public QObject {
    Q_OBJECT
public:
    explicit Eingabefeld_Filter(QLineEdit* feld, QChar filter = u'T',
                                std::optional<EingabeArt_MengenTyp> art = std::nullopt);

    // The filter installed on the field, or nullptr.
    static Eingabefeld_Filter* von(QLineEdit* feld);

    QLineEdit* feld() const { return feld_; }
    int grenze() const { return grenze_; }
    void grenze_setzen(int grenze);  // 0: no limit

    // The label shows "[free/limit]" from now on after every change of the field.
    void restlaenge_anzeigen(QLabel* label);

    void leermarkierung_setzen(bool an);
    bool leermarkierung() const { return leermarkierung_; }

    // What inserting `text` at the cursor would add (replacing the selection).
    QString filtern(const QString& text) const;

    static QColor leer_farbe();          // maroon
    static QColor menueleisten_farbe();  // background of the menu bar

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void einfuegen(const QString& text);
    void kontextmenue(const QPoint& global);
    void geaendert(const QString& text);

    QLineEdit* feld_;
    QChar filter_;
    std::optional<EingabeArt_MengenTyp> art_;
    int grenze_ = 0;
    QPointer<QLabel> label_;
    bool leermarkierung_ = false;
};

}  // namespace bw
