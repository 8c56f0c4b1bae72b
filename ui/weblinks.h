#pragma once

class QWidget;

// Connects every clickable caption and web menu entry of a window to the page
// it opens. Which control opens which page is listed once, in weblinks.cpp.
void connectWebLinks(QWidget* window);
