#pragma once

// What a level needs to build on the board, as the game scene sets it up: a "GameScene" object with the catalogues
// of pieces and particles, and a camera looking straight down.
void CreateBoardScene();
