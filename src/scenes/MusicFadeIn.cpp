/*
 * Finds the audio source on its own object once, then adds 0.1 per second to the volume frame by
 * frame: from 0 to the default 0.7 takes about seven seconds.
 */
#include "scenes/MusicFadeIn.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/time/Time.h"

void MusicFadeIn::Awake() {
    source = Owner()->GetComponent<eng::AudioSource>();
    if (!source) eng::Log::Error("NO AUDIO SOURCE ATTACHED TO MusicFadeIn!!!!");
}

void MusicFadeIn::Update() {
    if (!source) return;
    source->Volume = std::min(source->Volume + eng::Time::DeltaTime() * TIME_FACTOR, TargetVolume);
    if (source->Volume >= TargetVolume) {
        source->Volume = TargetVolume;
        eng::Destroy(this);
    }
}
