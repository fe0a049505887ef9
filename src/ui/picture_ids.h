#pragma once
// Resource ids of the program's pictures (RT_RCDATA, PNG). Each drawing
// has its double-size version at the id after it.
#define MIRELON_PICTURE_APP 200            // the program's picture, 48 x 48
#define MIRELON_PICTURE_FOLDER_CLOSED 202  // 16 x 16 on magenta
#define MIRELON_PICTURE_FOLDER_OPEN 204    // 16 x 16 on magenta
#define MIRELON_PICTURE_BACKGROUND 206     // the main window's, 180 x 65
