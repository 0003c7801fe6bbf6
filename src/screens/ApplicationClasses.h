#pragma once

namespace screens {

// Makes the application's classes known by name before it starts: the delegate for the
// application main, and every screen class a storyboard scene names (the five method
// screens, the steps screen). Also teaches the hosts to read the steps view aloud (see
// stepsViewTexts). Calling it again changes nothing.
void registerApplicationClasses();

} // namespace screens
