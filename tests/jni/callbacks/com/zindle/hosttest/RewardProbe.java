package com.zindle.hosttest;

/** Test-only natives: a counting listener inside the game's library. */
public final class RewardProbe {
    private RewardProbe() {}

    public static native void installListener();
    public static native void removeListener();
    /** {loaded, failed, earned} as the listener counted them. */
    public static native int[] counts();
    public static native boolean lockManage();
}
