#pragma once

namespace bw {

// What the main window needs of a tab's mask: activation, the tab guard and showing.
class Reiterseite {
public:
    virtual ~Reiterseite() = default;
    // Called at every activation of the main window (clear and refill).
    virtual void aktivieren() {}
    // The tab was selected.
    virtual void angezeigt() {}
    // Tab guard: "Speichern" pressed for the user.
    virtual void speichern_druecken() {}
    // Tab guard: back to display mode.
    virtual void anzeigemodus() {}
};

}  // namespace bw
