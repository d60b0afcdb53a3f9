#pragma once
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace eng {

class Image;

// A value between Min and Max shown by the fill amount of an image.
class ProgressBar : public Component {
public:
    Ref<Image> Fill;
    float Min = 0.0f;
    float Max = 1.0f;

    float Value() const { return value_; }
    void SetValue(float value); // clamped to Min..Max
    float Normalized() const;   // 0..1

private:
    float value_ = 0.0f;
};

} // namespace eng
