#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace plat {

struct Symbol;

// A display object with frames 1..N, optional frame labels, one script per frame and
// children placed over spans of frames by its layout symbol.
//
// Entering a frame (by a goto, or by playing on): children whose span does not hold the new
// frame are removed; children whose span holds it and did not hold the frame left are created
// afresh (their own frame-1 scripts run first, children before parents); the rest keep their
// state. Then the frame's script runs, synchronously inside the call that changed the frame.
// Going to the frame already shown does nothing. Frame 1 is entered when the object is first
// put under a parent, or at the first goto, whichever comes first.
class Timeline : public DisplayObject {
public:
    explicit Timeline(Platform& platform);
    ~Timeline() override;

    int currentFrame() const override { return frame_; }
    int totalFrames() const override { return frames_; }
    // Label of the current frame itself, empty if it has none.
    std::string currentLabel() const override;
    // Frame bearing the label, or 0.
    int frameOf(const std::string& label) const;
    const std::map<int, std::string>& labels() const { return labels_; }

    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    void stop() { setPlaying(false); }
    void play() { setPlaying(true); }
    bool isPlaying() const { return playing_; }
    void nextFrame() { gotoAndStop(frame_ < frames_ ? frame_ + 1 : frame_); }
    void prevFrame() { gotoAndStop(frame_ > 1 ? frame_ - 1 : 1); }

    // One script per frame; setting it again replaces it.
    void addFrameScript(int frame, std::function<void()> script);

    // Gives the object its frames, labels, play flag, look and placed children.
    // Used by the layout library before the object is first entered.
    void attachSymbol(const Symbol& s);
    const Symbol* symbol() const { return symbol_; }
    // Without a symbol: set the frame count and labels by hand.
    void setFrames(int count, std::map<int, std::string> labels = {});

    // Enters frame 1 now if it has not been entered yet.
    void ensureEntered();
    bool entered() const { return frame_ > 0; }

    // Advances a playing timeline one frame (wrapping to 1); called once per displayed frame.
    void advancePlayhead();

protected:
    void addedToParent() override;

private:
    struct Pending {
        std::weak_ptr<DisplayObject> obj;
        int frame;
    };
    // Enters `target`: placement changes, then scripts queued into `pending` (post-order).
    void enterFrame(int target, std::vector<Pending>& pending);
    static void runPending(std::vector<Pending>& pending);
    void goTo(int frame, bool play);
    void goToLabel(const std::string& label, bool play);
    // Every change of the play flag or the frame count goes through here, so the platform's
    // count of playing timelines stays true.
    void setPlaying(bool on) { setPlayState(on, frames_); }
    void setPlayState(bool on, int frames);
    bool counted() const { return playing_ && frames_ > 1; }

    int frames_ = 1;
    int frame_ = 0;  // 0: not yet entered
    bool playing_ = false;
    std::map<int, std::string> labels_;
    std::map<int, std::function<void()>> scripts_;
    const Symbol* symbol_ = nullptr;
    // Objects created for the symbol's child entries, by entry index.
    std::vector<std::weak_ptr<DisplayObject>> placed_;
    bool deferEntry_ = false;  // set while a parent places it: the parent's entry enters it
};

}  // namespace plat
