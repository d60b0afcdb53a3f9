#pragma once

// The developer set-up: fills the game context with a test game of the first listed quest (German texts, a
// party of four with gold, every equipment card in stock and a few items) and saves its slot. Used by tests only.
void LoadTestEnvironment();
