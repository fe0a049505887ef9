#pragma once
// Shared by picture_fixture.rc and the tests that load its resources.
#define IDR_TWO_PIXEL_PNG 101
#define IDR_NOT_A_PNG 102
#define IDR_MISSING 103
