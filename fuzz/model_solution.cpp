// The factorisation model's detailedSolution() on arbitrary polynomials: it always answers a
// whole worked solution (a message step at worst), one title list per step, every step with a line.

#include "PolynomialInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ByteReader in(data, size);
    const bool plain = in.byte() % 4 == 0;
    const algebra::Polynomial_XL polynomial = plain ? fuzz::smallTrinomial(in) : fuzz::polynomial(in);
    const model::Zavontile_Quadratic_Model model = fuzz::problem(in, polynomial);
    const display::StepData solution = model.detailedSolution();
    fuzz::checkWorkedSolution(solution, {"NA"});
    return 0;
}
