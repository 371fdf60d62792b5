#pragma once

/* The program's resources by number; read by resources.rc and the C++ code
   alike, so plain preprocessor definitions. */

/* The program's icon, 16 to 256 pixels. The lowest number, so Explorer shows it. */
#define VLM_IDI_PROGRAM 1
/* The splash's title art, a 256-colour bitmap. */
#define VLM_IDB_SPLASH 101
/* The About and Info windows' pictures, PNG. */
#define VLM_IDR_ABOUT 102
#define VLM_IDR_INFO 103
