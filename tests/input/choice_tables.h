#pragma once
// Screens' choices as a screen's table gives them, for the input tests that cannot reach the
// game's own tables.
#include "input/keyboard.h"
#include "input/screen_choices.h"
#include "input/touch_layout.h"

inline constexpr ScreenChoice LandItems[] = {
    {DIK_F1, ControlLand1, "ONE"}, {DIK_F2, ControlLand2, "TWO"}, {DIK_F3, ControlLand3, "THREE"},
    {DIK_F5, ControlStory, "STORY"}};
inline const ScreenChoices Lands{LandItems, 4};
inline constexpr ScreenChoice BackItem[] = {{DIK_RETURN, ControlBack, "BACK"}};
inline const ScreenChoices Back{BackItem, 1};
