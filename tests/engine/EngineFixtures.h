/*
 * Shared engine-test helpers: defaultCase returns one fixed FootingCase, defaultCaseWith copies it
 * and lets a lambda edit fields, and expectFault runs an operation and checks the ArithmeticFault
 * kind it raises.
 */
#pragma once

#include "engine/BearingResistance.h"

#include <gtest/gtest.h>

namespace fundara::engine::testing {

// The main window's default inputs.
inline FootingCase defaultCase() {
    FootingCase footing;
    footing.width = 2.0;
    footing.length = 2.0;
    footing.h1 = 0.5;
    footing.h2 = 0.5;
    footing.gamma = 18.0;
    footing.cu = 30.0;
    footing.c = 5.0;
    footing.phi = 20.0;
    footing.water = 5.0;
    footing.P = 270.0;
    footing.Q = 70.0;
    return footing;
}

template <typename Change> FootingCase defaultCaseWith(Change change) {
    FootingCase footing = defaultCase();
    change(footing);
    return footing;
}

template <typename Operation> void expectFault(Operation operation, FaultKind kind) {
    try {
        operation();
        // Reached only if the operation returns normally; an exception of another type is not
        // caught here.
        ADD_FAILURE() << "no ArithmeticFault raised";
    } catch (const ArithmeticFault& fault) {
        EXPECT_EQ(fault.kind(), kind) << fault.what();
    }
}

} // namespace fundara::engine::testing
