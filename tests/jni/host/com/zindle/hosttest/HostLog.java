package com.zindle.hosttest;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/** What the stand-in host classes were asked, and what they answer. */
public final class HostLog {
    private static final List<String> calls = new ArrayList<>();
    private static final Map<String, String> answers = new HashMap<>();

    private HostLog() {}

    /** Records "Class.method arg arg ...". */
    public static void record(String cls, String method, Object... args) {
        StringBuilder line = new StringBuilder(cls).append('.').append(method);
        for (Object a : args) line.append(' ').append(a);
        calls.add(line.toString());
    }

    /** The calls since the last drain, one a line, oldest first. */
    public static String drain() {
        String all = String.join("\n", calls);
        calls.clear();
        return all;
    }

    /** Every later call of `method` answers `text`, which may be null. */
    public static void answer(String method, String text) {
        answers.put(method, text);
    }

    public static void clear() {
        calls.clear();
        answers.clear();
    }

    public static String answerFor(String method) {
        return answers.getOrDefault(method, "");
    }
}
