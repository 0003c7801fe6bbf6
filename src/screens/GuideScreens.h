#pragma once

#include "platform/ui/Storyboard.h"
#include "screens/GuideScreen.h"

namespace screens {

// The seven guide screens, each named after its guide with "_VC" appended. The chapters
// begin on these page indexes:
//
//   guide                                           intro  technique  examples
//   Quadratic_Binomial_ac_Guide                         0          4         7
//   Quadratic_Binomial_ab_Guide                         0          4         7
//   Quadratic_Trinomial_abc_Box_Guide                   0          5         9
//   Quadratic_Trinomial_abc_Guess_And_Check_Guide       0          5         9
//   Quadratic_Trinomial_abc_Inspection_Guide            0          5        10
//   Linear_Binomial_ab_Guide                            0          4         7
//   Quadratic_Trinomial_abc_Grouping_Guide              0          5         9

class Quadratic_Binomial_ac_Guide_VC : public GuideScreen {
public:
    Quadratic_Binomial_ac_Guide_VC();
};

class Quadratic_Binomial_ab_Guide_VC : public GuideScreen {
public:
    Quadratic_Binomial_ab_Guide_VC();
};

class Quadratic_Trinomial_abc_Box_Guide_VC : public GuideScreen {
public:
    Quadratic_Trinomial_abc_Box_Guide_VC();
};

class Quadratic_Trinomial_abc_Guess_And_Check_Guide_VC : public GuideScreen {
public:
    Quadratic_Trinomial_abc_Guess_And_Check_Guide_VC();
};

class Quadratic_Trinomial_abc_Inspection_Guide_VC : public GuideScreen {
public:
    Quadratic_Trinomial_abc_Inspection_Guide_VC();
};

class Linear_Binomial_ab_Guide_VC : public GuideScreen {
public:
    Linear_Binomial_ab_Guide_VC();
};

class Quadratic_Trinomial_abc_Grouping_Guide_VC : public GuideScreen {
public:
    Quadratic_Trinomial_abc_Grouping_Guide_VC();
};

// Makes the seven guide screens known to a registry under their class names, so that the
// storyboard's scenes can name them, and teaches the hosts to read a PDF viewer as text (the
// shown page's index and first lines) for session scripts.
void registerGuideScreens(
    platform::ViewControllerRegistry& registry = platform::ViewControllerRegistry::shared());

} // namespace screens
