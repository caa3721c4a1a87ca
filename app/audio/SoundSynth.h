#pragma once
// The game's sounds, made by code: short tones and sweeps per sound name, as mono float samples.
#include <string>
#include <vector>

namespace golf::audio {

constexpr int kSampleRate = 48000;

// "BallChange" a rising blip, "Reward" a bright arpeggio, "SFX_Coins" two coin dings, "RetryShotPowerUp" a
// rising sweep, "MenuMusic" the menu's looping tune (MenuMusic::kSeconds long); any other name a soft click.
std::vector<float> SynthesizeSound(const std::string& name);

}  // namespace golf::audio
