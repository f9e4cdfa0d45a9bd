#pragma once

#include <QColor>
#include <QFrame>

class QLabel;
class QPushButton;

namespace bw {

// Non-modal message box inside the main window: title bar, text, footer with an OK
// button, and a grey shadow 7 pixels right of and below it.
class Meldungsfeld : public QFrame {
    Q_OBJECT
public:
    explicit Meldungsfeld(QWidget* eltern);
    void zeigen(int links, int oben, const QColor& grund, const QString& titel, const QColor& textfarbe,
                const QString& text);
    void schliessen();
    QWidget* schatten() const { return schatten_; }

signals:
    // The panel was visible and has been closed.
    void geschlossen();

private:
    QFrame* schatten_;
    QLabel* titel_;
    QLabel* text_;
    QPushButton* ok_;
};

}  // namespace bw
