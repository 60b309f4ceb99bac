// Windows that fit the screen they open on. A dialog whose content can be taller or wider than
// a small screen puts that content in a scrolling body (which asks for the content's whole
// size, so that a screen with room shows all of it unscrolled) and is sized with FitToScreen:
// its natural size, capped at the free area of its screen less the room its frame takes. Its
// button row stays outside the body, always in view.
#pragma once

class QScrollArea;
class QWidget;

namespace qbx {

// The room kept for a window's frame (title bar and borders) when it is fitted.
inline constexpr int kFitFrameSide = 8;
inline constexpr int kFitFrameTop = 32;

// A frameless scroll area holding the content; its size hint is the content's whole size.
QScrollArea* ScrollingBody(QWidget* content, QWidget* parent);

// Resizes the top-level window to its size hint, capped at the free area of the screen it
// opens on (its parent's, else its own) less the frame's room. Call once its layout is
// complete; the window's own placement (a dialog centres over its parent) keeps it on screen.
void FitToScreen(QWidget* window);

}  // namespace qbx
