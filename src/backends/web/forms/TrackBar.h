#pragma once
// A vertical slider, the page's own <input type="range">, with Min at the top. Its position
// is the one the program last took from the page's queue, or set itself.
#include "Control.h"
#include "forms/Design.h"
#include "forms/Object.h"

namespace forms {

class TTrackBar : public TControl, public TObject {
public:
    TTrackBar(int handle, const TrackBarSettings& settings);
    ~TTrackBar() override;
    int Position() const { return position_; }
    void SetPosition(int position);
    int Min() const { return settings_.min; }
    int Max() const { return settings_.max; }
    int LineSize() const { return settings_.lineSize; }
    int PageSize() const { return settings_.pageSize; }
    // After every change of the position, by the user or the program.
    TNotifyEvent OnChange;

private:
    TrackBarSettings settings_;
    int position_;
};

}  // namespace forms
