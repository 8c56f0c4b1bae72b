#pragma once

class QWidget;

// Connects every clickable caption and web menu entry of a window to the page
// it opens. Which control opens which page is listed once, in weblinks.cpp.
void connectWebLinks(QWidget* window);

// Puts the window's clickable captions into its Tab order, top to bottom,
// after the given control, the last of the window's other controls.
void placeCaptionsInTabOrder(QWidget* lastTabStop);
