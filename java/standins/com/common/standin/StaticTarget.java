package com.common.standin;

/** Static methods for the generic call bridge's static path. */
public final class StaticTarget {
    private StaticTarget() {}

    /** Answers the parameters in reverse order. */
    public static String[] reverse(String[] parameters) {
        Recorder.record("StaticTarget.reverse", (Object) parameters);
        String[] answer = new String[parameters.length];
        for (int i = 0; i < parameters.length; ++i) {
            answer[i] = parameters[parameters.length - 1 - i];
        }
        return answer;
    }
}
