#pragma once

// Which side of a ring tile faces its room; a filled slot lets a ring tile be laid again on that cell.
struct ShadowStatus {
    bool Top = false;
    bool Bottom = false;
    bool Left = false;
    bool Right = false;
};
