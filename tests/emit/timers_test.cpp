// Timers as threads: member, run branch chain, start and stop code and the
// sleeping loop, for single timers and timer arrays.
#include "emit_support.h"

namespace tarnwick::test {
namespace {

// A null interval leaves the field as BeginBlock set it, which is how the default is tested; the
// text "0" is a given value and not a missing one.
void EmitTimerBlock(ConversionState& s, const char* name, const char* interval, const char* index = nullptr) {
    BeginBlock(s, "Timer", name);
    if (index) MakeElement(s, index);
    if (interval) s.ctlInterval = interval;
    EmitControl(s);
}

// Builds the expected method for one timer, to be compared with methodsCode. The empty last line
// belongs to the text, so the methods of several timers can be joined with a plain plus.
std::string TimerMethod(const std::string& name, const std::string& interval) {
    return CrLfLines({"  protected void " + name + "_run(){", "    while (true){",
                      "      // your thread code goes here  ", "      try {",
                      "           " + name + ".sleep( " + interval + ");", "      } catch (InterruptedException e) {",
                      "           // do something ???", "      } // end exception", "    } // end while",
                      "  } // end " + name + "_run", ""});
}

// All timers share the class's one run method, which compares the current thread with each member
// to find the method to call. The start code creates a thread just when the member is null, and
// the stop code sets it back to null, so that a restart creates a new one.
TEST(Timer, OneTimerIsOneThread) {
    ConversionState s = StartedState();
    EmitTimerBlock(s, "Timer1", "500");
    EXPECT_TRUE(SameText(CrLfLines({"  Thread Timer1 = null;"}), s.fieldDecls));
    EXPECT_EQ(s.runBody, "    if (Thread_current ==Timer1) {\r\n        Timer1_run();\r\n    }");
    EXPECT_TRUE(SameText(CrLfLines({"    if (Timer1== null) { ", "       Timer1= new Thread (this); ",
                                    "       Timer1.start();", "    } "}),
                         s.startBody));
    EXPECT_TRUE(SameText(CrLfLines({"    if (Timer1!= null && Timer1.isAlive())  { ", "       Timer1.stop(); ",
                                    "    } ", "       Timer1 = null;"}),
                         s.stopBody));
    EXPECT_TRUE(SameText(TimerMethod("Timer1", "500"), s.methodsCode));
    // A timer leaves no entry in the control table and gets neither a place nor a font.
    EXPECT_EQ(s.controlCount, 0);
    EXPECT_EQ(s.layoutCode + s.fontCode, "");
}

TEST(Timer, LaterBranchesContinueTheChain) {
    ConversionState s = StartedState();
    EmitTimerBlock(s, "Timer1", nullptr);
    EmitTimerBlock(s, "Timer2", "0");
    // Each branch ends without a line break, so the next timer can continue the chain directly
    // with " else if" after the closing brace.
    EXPECT_EQ(s.runBody,
              "    if (Thread_current ==Timer1) {\r\n        Timer1_run();\r\n    }"
              " else if (Thread_current ==Timer2) {\r\n        Timer2_run();\r\n    }");
    // Timer1 had no interval and sleeps 1000 milliseconds, the default, while the 0 given for
    // Timer2 is written as it is.
    EXPECT_TRUE(SameText(TimerMethod("Timer1", "1000") + TimerMethod("Timer2", "0"), s.methodsCode));
}

// Each element gets its own member, branch and method under the joined name, so the two can run
// with different intervals, 100 and 200.
TEST(Timer, ArrayElementsAreThreadsOfTheirOwn) {
    ConversionState s = StartedState();
    EmitTimerBlock(s, "Timer2", "100", "0");
    EmitTimerBlock(s, "Timer2", "200", "1");
    EXPECT_TRUE(SameText(CrLfLines({"  Thread Timer2_0 = null;", "  Thread Timer2_1 = null;"}), s.fieldDecls));
    EXPECT_EQ(s.runBody,
              "    if (Thread_current ==Timer2_0) {\r\n        Timer2_0_run();\r\n    }"
              " else if (Thread_current ==Timer2_1) {\r\n        Timer2_1_run();\r\n    }");
    EXPECT_TRUE(SameText(TimerMethod("Timer2_0", "100") + TimerMethod("Timer2_1", "200"), s.methodsCode));
    EXPECT_TRUE(Contains(s.stopBody, "       Timer2_1 = null;\r\n"));
    // With the elements as separate members, no Java array is declared or allocated.
    EXPECT_EQ(s.arrayDecls + s.arrayAllocs, "");
}

}  // namespace
}  // namespace tarnwick::test
