#pragma once

// The four sides of a piece of the layout, in the order the generator draws them.
enum class Directions { Top = 0, Bottom = 1, Left = 2, Right = 3 };
