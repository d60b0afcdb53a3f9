/*
 * Takes 0.2 per second off the volume of the source found in Awake, so 0.7 reaches silence after
 * about 3.5 seconds; the source itself is not stopped here.
 */
#include "scenes/MusicFadeOut.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/time/Time.h"

void MusicFadeOut::Awake() {
    source = Owner()->GetComponent<eng::AudioSource>();
    if (!source) eng::Log::Error("NO AUDIO SOURCE ATTACHED TO MusicFadeOut!!!!");
}

void MusicFadeOut::Update() {
    if (!source) return;
    source->Volume = std::max(source->Volume - eng::Time::DeltaTime() * TIME_FACTOR, 0.0f);
    if (source->Volume <= 0.0f) eng::Destroy(this);
}
