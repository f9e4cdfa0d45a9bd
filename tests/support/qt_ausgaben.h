#pragma once

// Collects what Qt reports through its message handler (warnings included) while the object
// lives, so that a test can assert that an action makes Qt complain about nothing.

#include <QStringList>
#include <QtGlobal>

namespace bw::test {

class Qt_Ausgaben {
public:
    Qt_Ausgaben() : alt_(qInstallMessageHandler(&sammeln)) { aktiv_ = this; }
    ~Qt_Ausgaben() {
        qInstallMessageHandler(alt_);
        aktiv_ = nullptr;
    }
    Qt_Ausgaben(const Qt_Ausgaben&) = delete;
    Qt_Ausgaben& operator=(const Qt_Ausgaben&) = delete;

    // The messages that contain the text.
    QStringList mit(const QString& teil) const { return texte.filter(teil); }

    QStringList texte;

private:
    static void sammeln(QtMsgType, const QMessageLogContext&, const QString& text) {
        if (aktiv_) aktiv_->texte << text;
    }

    static inline Qt_Ausgaben* aktiv_ = nullptr;
    QtMessageHandler alt_;
};

}  // namespace bw::test
