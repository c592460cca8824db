#pragma once

// Resource identifiers shared by the resource script and the program.
#define IDD_ERROR 100
#define IDC_ERROR_ICON 101
#define IDC_ERROR_TEXT 102
