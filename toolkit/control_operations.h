#pragma once

#include "toolkit/result.h"

#include <QString>
#include <string_view>

namespace toolkit {

// What handlers do to the controls of a window, by name. Each operation
// reports success or failure.
class ControlOperations {
public:
    virtual ~ControlOperations() = default;
    virtual Result hideControl(std::string_view name) = 0;
    virtual Result readCheckBox(std::string_view name, bool& ticked) const = 0;
    virtual Result setCheckBox(std::string_view name, bool ticked) = 0;
    virtual Result setLabelCaption(std::string_view name, const QString& caption) = 0;
};

} // namespace toolkit
