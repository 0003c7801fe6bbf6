#pragma once

// Everything of the algebra core in one include.
#include "algebra/Checked.h"
#include "algebra/Defaults.h"
#include "algebra/Enumerations.h"
#include "algebra/Equations.h"
#include "algebra/Integers.h"
#include "algebra/Monomial.h"
#include "algebra/Polynomial.h"
#include "algebra/Polynomial_XL.h"
#include "algebra/PrimeFactors.h"
#include "algebra/RandomFunctions.h"
#include "algebra/RandomSource.h"
#include "algebra/Rational.h"
#include "algebra/TextFunctions.h"
#include "algebra/Vocabulary.h"
