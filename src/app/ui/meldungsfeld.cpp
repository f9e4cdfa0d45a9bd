/*
 * Shows a message panel inside the parent window, with a grey shadow frame as its sibling, 7
 * pixels lower and further right. zeigen sizes the text label from the split lines, colours the
 * frame and title bar with the given ground colour, places the panel and the shadow, and raises
 * both above the other children. schliessen hides both and emits geschlossen only if the panel was
 * visible, so repeated closes signal once.
 */
#include "app/ui/meldungsfeld.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/hauptfenster_logik.h"
#include "text/ui/fensterfarben.h"

namespace bw {

// The shadow gets the same parent as the panel rather than being its child, so it can lie outside
// the panel and behind it. The parent owns it.
Meldungsfeld::Meldungsfeld(QWidget* eltern) : QFrame(eltern), schatten_(new QFrame(eltern)) {
    setObjectName(QStringLiteral("Panel_Meldung"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    schatten_->setObjectName(QStringLiteral("Panel_Meldung_Schatten"));
    schatten_->setAutoFillBackground(true);
    QPalette grau = schatten_->palette();
    grau.setColor(QPalette::Window, Fensterfarben::Grau);
    schatten_->setPalette(grau);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 4);
    layout->setSpacing(0);
    titel_ = new QLabel(this);
    titel_->setObjectName(QStringLiteral("Label_Meldung_Titel"));
    titel_->setAutoFillBackground(true);
    titel_->setContentsMargins(6, 3, 6, 3);
    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("Label_Meldung_Text"));
    text_->setContentsMargins(8, 4, 8, 4);
    // Plain text format shows message characters literally instead of reading them as rich text.
    text_->setTextFormat(Qt::PlainText);
    ok_ = new QPushButton(QStringLiteral("   OK    "), this);
    ok_->setObjectName(QStringLiteral("BB_Meldung_OK"));
    layout->addWidget(titel_);
    layout->addWidget(text_);
    layout->addWidget(ok_, 0, Qt::AlignHCenter);
    connect(ok_, &QPushButton::clicked, this, &Meldungsfeld::schliessen);
    // Both start hidden until the first zeigen call.
    hide();
    schatten_->hide();
}

void Meldungsfeld::zeigen(int links, int oben, const QColor& grund, const QString& titel,
                          const QColor& textfarbe, const QString& text) {
    const QStringList zeilen = Meldungsfeld_Zeilen(text);
    const QFontMetrics fm(text_->font());
    // The title counts without padding, and each line gets 16 extra pixels. For example, a 120 px
    // title and a 100 px longest line give max(120, 116) = 120.
    int breite = fm.horizontalAdvance(titel);
    for (const QString& z : zeilen) breite = qMax(breite, fm.horizontalAdvance(z) + 16);
    // Each line counts the height of a sample with tall and low letters, plus 2, and the whole
    // adds 8. For example, 3 lines of 14 px give 3 * 16 + 8 = 56. An empty list gives 8.
    const int hoehe =
        static_cast<int>(zeilen.size()) * (fm.boundingRect(QStringLiteral("AaZz1")).height() + 2) + 8;

    // The calendar asks for text colours as dark as the background colour (navy on blue, green
    // on green): the colour marks the frame and the title bar, the text stands on a light ground.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Fensterfarben::Creme);
    pal.setColor(QPalette::WindowText, grund);
    setPalette(pal);
    QPalette text_pal = text_->palette();
    text_pal.setColor(QPalette::WindowText, textfarbe);
    text_->setPalette(text_pal);
    QPalette titel_pal = titel_->palette();
    titel_pal.setColor(QPalette::Window, grund);
    // Title text is black on light grounds (lightness above 140) and white on dark ones.
    titel_pal.setColor(QPalette::WindowText,
                       grund.lightness() > 140 ? Fensterfarben::Schwarz : Fensterfarben::Weiss);
    titel_->setPalette(titel_pal);
    titel_->setText(titel);
    text_->setText(zeilen.join(QLatin1Char('\n')));
    // The fixed size adds the label's own contents margins, so the computed width and height
    // belong to the text area alone.
    text_->setFixedSize(breite + text_->contentsMargins().left() + text_->contentsMargins().right(),
                        hoehe + text_->contentsMargins().top() + text_->contentsMargins().bottom());
    // adjustSize must run before the shadow geometry below reads width() and height().
    adjustSize();
    move(links, oben);
    schatten_->setGeometry(links + 7, oben + 7, width(), height());
    schatten_->show();
    // The shadow is raised first and the panel second, so the panel ends above its shadow and both
    // end above the other children.
    schatten_->raise();
    show();
    raise();
}

void Meldungsfeld::schliessen() {
    // Visibility is read before hiding, because afterwards the panel always counts as hidden.
    const bool war_sichtbar = !isHidden();
    hide();
    schatten_->hide();
    if (war_sichtbar) emit geschlossen();
}

}  // namespace bw
