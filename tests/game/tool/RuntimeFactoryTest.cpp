/*
 * Checks that the runtime factory turns a class name into a new object of exactly that class. The
 * expected names stand in two lists, effects and logics, and the tests compare them with the
 * demangled type of what the factory returns. The factory is one shared instance, so its
 * registrations outlast a single test and its size is part of what is checked. Further tests cover
 * unknown names, repeated registration and objects whose init fails.
 */
#include "tool/RuntimeFactory.h"

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/AutoreleasePool.h"
#include "tool/effect/Effect.h"
#include "tool/logic/OperateLogic.h"

namespace {

// Every name the tool runtime answers to, written out here apart from the code's own list, so that a
// class left out of the registration, or misspelt there, fails this test.
const std::vector<std::string> kEffects = {
    // Default phase
    "Default_1", "Default_2", "Default_3", "Default_4", "DefaultShadow_1", "DefaultShadow_3", "DefaultShadow_4",
    "DefaultShadow_6", "DefaultShadow_7", "DefaultShadow_8", "DefaultShadow_8_action", "DefaultShadow_4_2",
    "DefaultShadow_4_2_e", "DefaultShadow_4_3", "DefaultNext", "DefaultNext_Scale", "DefaultEyeMask",
    "DefaultEyeMask_1", "DefaultBottleLogic_1", "DefaultBottleLogic_2",
    // Before phase
    "BeforeEffect_None", "Before_1", "Before_2", "Before_3", "BeforeEffect_3", "BeforeNext",
    // Using phase
    "Using_1", "Using_2", "Using_3", "Using_4", "Using_5", "Using_6", "UsingShadow", "UsingShadow_3", "UsingShadow_4",
    "UsingShadow_5", "UsingShadow_6", "UsingShadow_7", "UsingShadow_8", "UsingShadow_9", "UsingShadow_10",
    "UsingShadow_11", "UsingShadow_Stone", "UsingShadow_3_d", "UsingShadow_5_Lashes", "UsingShadow_6_ext",
    "UsingShadow_7_ext", "UsingShadow_8_e", "UsingShadow_8_ex", "UsingShadow_8_ext", "UsingShadow_10_ext",
    "UsingEyeMask", "UsingEyeMask_1", "UsingBottleLogic_1",
    // Click phase
    "Click_1", "Click_2", "Click_3", "Click_4", "ClickShadow", "ClickShadow_1", "ClickShadow_2", "ClickShadow_3",
    "ClickShadow_1_1", "ClickShadow_4", "ClickShadow_8", "Click_Switch_1", "MyClick_Fish", "ClickEyeMask",
    "ClickBottleLogic_1",
    // After phase
    "After_1", "After_2", "After_3", "After_4", "After_5", "After_6", "After_6_1", "After_6_1ext", "After_6_2",
    "AfterShadow", "AfterShadow_1", "AfterShadow_2", "AfterShadow_4", "AfterShadow_8", "AfterShadow_8_e",
    "AfterShadow_delay", "MyAfterShadow_4", "AfterNext", "AfterEyeMask", "AfterEyeMask_1", "AfterBottleLogic_1",
    // the base
    "Effect"};

// Spelling and capitals count as they stand: Logic_6_visiable and Mylogic_10_1_eff are names to be
// found, while a test below expects Logic_6_visible and MyLogic_10_1_eff to give null.
const std::vector<std::string> kLogics = {
    "OperateLogic_rect", "Logic_1", "Logic_2", "Logic_3", "Logic_4", "Logic_5", "Logic_6", "Logic_7", "Logic_8",
    "Logic_9", "Logic_10", "Logic_11", "Logic_12", "Logic_MakeUp", "Logic_1_ext", "Logic_2_ext", "Logic_5_ext",
    "Logic_8_s", "Logic_6_visiable", "MyLogic_1", "MyLogic_2", "MyLogic_3", "MyLogic_4", "MyLogic_5", "MyLogic_8",
    "MyLogic_11", "MyLogic_2_ext", "MyLogic_6_ext", "MyLogic_8_ext", "MyLogic_4_ext", "MyLogic_4_ex", "MyLogic_4_s",
    "MyLogic_4_s_alpha", "MyLogic_e1", "MyLogic_e4", "MyLogic_e6", "Mylogic_10_1_eff", "LogicEyeMask_1",
    // the base
    "OperateLogic"};

// Takes the class from the object itself through typeid, not from the pointer's static type. The
// demangled name would carry a namespace, so comparing it with a bare registered name also
// requires the class to be global. A null object makes typeid throw std::bad_typeid.
std::string dynamicTypeName(const engine::Ref* object) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter and not
    // delete.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(*object).name(), nullptr, nullptr, &status),
                                                std::free);
    // The text is copied into the returned string before the buffer is freed. When demangling
    // fails, the raw mangled name is returned, which still tells classes apart.
    return status == 0 ? name.get() : typeid(*object).name();
}

RuntimeFactory* factory() { return RuntimeFactory::getInstance(); }

TEST(RuntimeFactoryTest, EveryEffectAndLogicNameMakesANewObjectOfThatClass) {
    // Guards the lists above: 91 effects and 39 logics, both counts including the base class.
    ASSERT_EQ(kEffects.size() + kLogics.size(), 130u);
    engine::AutoreleasePool pool;
    std::set<std::string> types;
    // An ASSERT inside the lambda leaves only the lambda, so one bad name is reported and the
    // loops go on with the next.
    auto check = [&types](const std::string& name, bool effect) {
        engine::Ref* first = factory()->getRuntimeByName(name);
        engine::Ref* second = factory()->getRuntimeByName(name);
        ASSERT_NE(first, nullptr) << name;
        ASSERT_NE(second, nullptr) << name;
        // Comparing addresses means something because both objects are still held at this point; a
        // freed one could have its address used again.
        EXPECT_NE(first, second) << name << ": every lookup makes a new object";
        EXPECT_EQ(dynamicTypeName(first), name);
        EXPECT_EQ(dynamic_cast<Effect*>(first) != nullptr, effect) << name;
        EXPECT_EQ(dynamic_cast<OperateLogic*>(first) != nullptr, !effect) << name;
        types.insert(dynamicTypeName(first));
    };
    for (const std::string& name : kEffects) check(name, true);
    for (const std::string& name : kLogics) check(name, false);
    // The set drops duplicates, so two names that led to the same class would leave it short of
    // 130.
    EXPECT_EQ(types.size(), 130u) << "130 distinct classes";
    EXPECT_EQ(factory()->size(), 130u) << "and nothing else is registered";
}

TEST(RuntimeFactoryTest, UnknownNamesAndWrongCapitalsGiveNothing) {
    engine::AutoreleasePool pool;
    // The lookup has to match exactly: a lower-case first letter or a trailing space is already
    // another name.
    for (const char* name : {"none", "", "MyLogic_10_1_eff", "Logic_6_visible", "default_1", "Default_1 "}) {
        EXPECT_EQ(factory()->getRuntimeByName(name), nullptr) << '"' << name << '"';
    }
}

// A creator of the wrong class on purpose: had it replaced a registered one, the type name would
// read "OperateLogic".
engine::Ref* makeLogicInstead() { return createRuntimeObject<OperateLogic>(); }

TEST(RuntimeFactoryTest, ASecondRegistrationOfANameKeepsTheFirstCreator) {
    engine::AutoreleasePool pool;
    // Both ways of registering are tried, the CreateDynamic object here and the direct call below.
    CreateDynamic again("Default_1", &makeLogicInstead);
    factory()->registRuntime("Logic_1", &makeLogicInstead);
    EXPECT_EQ(dynamicTypeName(factory()->getRuntimeByName("Default_1")), "Default_1");
    EXPECT_EQ(dynamicTypeName(factory()->getRuntimeByName("Logic_1")), "Logic_1");
    EXPECT_EQ(factory()->size(), 130u);
}

// Counts its living instances, so that a test can tell whether an object whose init returns false
// was destroyed.
class RefusingLogic : public OperateLogic {
public:
    static int alive;
    RefusingLogic() { ++alive; }
    ~RefusingLogic() override { --alive; }
    bool init() override { return false; }
};
int RefusingLogic::alive = 0;

TEST(RuntimeFactoryTest, AnObjectThatFailsItsSetUpIsDeletedAndGivesNull) {
    EXPECT_EQ(createRuntimeObject<RefusingLogic>(), nullptr);
    EXPECT_EQ(RefusingLogic::alive, 0);
}

} // namespace
