// The two builds of the main program: one code base, one profile value chosen by each main.
#pragma once

enum class Profilo {
    Quorvane1, // laid out for 640x480 screens
    Quorvane2, // laid out for 800x600 screens
};
