package com.common.standin;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;

/**
 * What the stand-ins were asked, and what they answer. Every stand-in method records one line
 * "Class.method(arg, ...)"; answers are scripted by key ("Class.method") and fall back to a default.
 * Scripting a key with {@link #THROW} makes that method throw. Safe from any thread.
 */
public final class Recorder {
    /** Scripted value that makes the method of that key throw after recording its call. */
    public static final String THROW = "<throw>";
    /** Element of a scripted list that stands for null. */
    public static final String NULL = "<null>";

    private static final List<String> calls = new ArrayList<>();
    private static final Map<String, String> answers = new HashMap<>();

    private Recorder() {}

    public static synchronized void reset() {
        calls.clear();
        answers.clear();
    }

    public static synchronized String[] calls() {
        return calls.toArray(new String[0]);
    }

    public static synchronized void script(String key, String value) {
        answers.put(key, value);
    }

    /** Makes the method of `key` answer null where it answers an object. */
    public static synchronized void scriptNull(String key) {
        answers.put(key, null);
    }

    public static void record(String key, Object... args) {
        StringBuilder line = new StringBuilder(key).append('(');
        for (int i = 0; i < args.length; ++i) {
            if (i > 0) {
                line.append(", ");
            }
            line.append(describe(args[i]));
        }
        line.append(')');
        boolean fail;
        synchronized (Recorder.class) {
            calls.add(line.toString());
            fail = THROW.equals(answers.get(key));
        }
        if (fail) {
            throw new IllegalStateException("scripted failure of " + key);
        }
    }

    public static synchronized boolean has(String key) {
        return answers.containsKey(key);
    }

    public static synchronized String text(String key, String fallback) {
        return answers.containsKey(key) ? answers.get(key) : fallback;
    }

    public static boolean flag(String key, boolean fallback) {
        String value = text(key, null);
        return value == null ? fallback : Boolean.parseBoolean(value);
    }

    public static int number(String key, int fallback) {
        String value = text(key, null);
        return value == null ? fallback : Integer.parseInt(value);
    }

    public static float real(String key, float fallback) {
        String value = text(key, null);
        return value == null ? fallback : Float.parseFloat(value);
    }

    /** A scripted comma-separated list; {@link #NULL} elements become null; null when not scripted. */
    public static String[] list(String key) {
        String value = text(key, null);
        if (value == null) {
            return null;
        }
        if (value.isEmpty()) {
            return new String[0];
        }
        String[] items = value.split(",", -1);
        for (int i = 0; i < items.length; ++i) {
            if (NULL.equals(items[i])) {
                items[i] = null;
            }
        }
        return items;
    }

    /** Runs `work` on a new Java thread and waits for it, as a platform callback thread would report. */
    public static void onNewThread(Runnable work) {
        Thread thread = new Thread(work, "standin-report");
        thread.start();
        try {
            thread.join();
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }

    private static String describe(Object arg) {
        if (arg == null) {
            return "null";
        }
        if (arg instanceof String[]) {
            return Arrays.toString((String[]) arg);
        }
        if (arg instanceof Map) {
            // Sorted, so a test can read the contents whatever the map's own order.
            return new TreeMap<Object, Object>((Map<?, ?>) arg).toString();
        }
        return String.valueOf(arg);
    }
}
