#pragma once

#include <QDialog>
#include <QPoint>

class QPlainTextEdit;

namespace bw {

// Non-modal help window on the season and price table of the apartment tab.
class THelp_FewoPreise : public QDialog {
    Q_OBJECT
public:
    explicit THelp_FewoPreise(QWidget* parent = nullptr);

    // Shows the window with its top left corner at pos (the main window's position) and brings it forward.
    void Zeigen(const QPoint& pos);

    static QString Hilfetext();

private:
    QPlainTextEdit* text_;
};

}  // namespace bw
