package com.zindle.hosttest;

import com.sdk.orvane.OrvaneRewardedAdmob;
import java.util.Arrays;

/**
 * Loads the library given as the only argument and calls its exported reward
 * callbacks as the SDK would. Exit status 0 when each reached the game.
 */
public final class NativeCallbacksMain {
    private static int failures = 0;

    private NativeCallbacksMain() {}

    private static void check(String what, boolean ok) {
        if (!ok) {
            System.err.println("FAILED: " + what);
            failures++;
        }
    }

    private static void checkCounts(String what, int loaded, int failed, int earned) {
        int[] got = RewardProbe.counts();
        check(what + ": counts " + Arrays.toString(got),
                Arrays.equals(got, new int[] {loaded, failed, earned}));
    }

    public static void main(String[] args) {
        if (args.length != 1) {
            System.err.println("usage: NativeCallbacksMain LIBRARY");
            System.exit(2);
        }
        System.load(args[0]);
        OrvaneRewardedAdmob sdk = new OrvaneRewardedAdmob();

        // No listener: only the loaded callback has an effect, the unlock.
        sdk.OrvaneOnUserEarnedReward();
        sdk.OrvaneOnRewardAdFailedToLoad();
        check("locked before any video loaded", !RewardProbe.lockManage());
        sdk.OrvaneOnRewardADLoaded();
        check("unlocked by a loaded video without a listener", RewardProbe.lockManage());

        RewardProbe.installListener();
        checkCounts("fresh listener", 0, 0, 0);
        sdk.OrvaneOnRewardADLoaded();
        checkCounts("after loaded", 1, 0, 0);
        sdk.OrvaneOnRewardAdFailedToLoad();
        checkCounts("after failed", 1, 1, 0);
        sdk.OrvaneOnUserEarnedReward();
        sdk.OrvaneOnUserEarnedReward();
        checkCounts("after two rewards", 1, 1, 2);

        RewardProbe.removeListener();
        sdk.OrvaneOnUserEarnedReward();
        sdk.OrvaneOnRewardADLoaded();
        checkCounts("after removal", 1, 1, 2);
        check("still unlocked", RewardProbe.lockManage());

        if (failures == 0) System.out.println("native reward callbacks: all reached the game");
        System.exit(failures == 0 ? 0 : 1);
    }
}
