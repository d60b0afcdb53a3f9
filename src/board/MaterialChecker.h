#pragma once
#include <string>
#include <vector>

#include "engine/objects/Component.h"

// A diagnostic placed in a scene: when the scene starts it logs every renderer whose material our renderer cannot
// show as meant, a material never defined (it draws plain white) or a picture that is no shipped file, between a
// start and an end line.
class MaterialChecker : public eng::Component {
public:
    void Start() override;
    // The lines of the findings, "<object> -- <material>=<what is wrong>", in scene order.
    static std::vector<std::string> CheckScene();
};
