#pragma once

#include <QObject>
#include <functional>

class QComboBox;
class QWidget;

namespace bw {

// The record selection list of a mask ("Datenausgabe / Suchen"): a box on a panel shown on
// demand, 20 rows in maroon. Enter or closing its drop-down takes the chosen entry; Escape or
// leaving the list takes entry 0. `uebernehmen` runs only while the panel is shown; the
// mask hides the panel there. The object is a child of the box.
class Auswahlliste : public QObject {
public:
    Auswahlliste(QComboBox* box, QWidget* panel, std::function<void()> uebernehmen);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Uebernehmen();

    QComboBox* box_;
    QWidget* panel_;
    QObject* liste_ = nullptr;  // the drop-down window of the box
    std::function<void()> uebernehmen_;
};

}  // namespace bw
