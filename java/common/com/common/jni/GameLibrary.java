package com.common.jni;

/**
 * Loads the game library whose natives the bridge classes declare. The property "game.library.path" names
 * the file; without it the library "game" is looked up on java.library.path. A library the process has
 * already loaded (the host links it) is found again, not loaded twice.
 */
public final class GameLibrary {
    private static boolean loaded;

    private GameLibrary() {}

    public static synchronized void load() {
        if (loaded) {
            return;
        }
        String path = System.getProperty("game.library.path");
        if (path != null && !path.isEmpty()) {
            System.load(path);
        } else {
            System.loadLibrary("game");
        }
        loaded = true;
    }
}
