#pragma once
// The sender every event handler receives, and the handler type itself.
#include <functional>

namespace forms {

class TObject {
public:
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* sender)>;

}  // namespace forms
