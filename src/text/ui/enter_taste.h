#pragma once

class QEvent;

namespace bw {

// A key press of Return or of the keypad's Enter.
bool Ist_Enter(const QEvent* ereignis);

}  // namespace bw
