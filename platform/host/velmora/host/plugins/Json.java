package velmora.host.plugins;

import com.google.gson.JsonObject;
import com.google.gson.JsonParser;

/** The flat JSON objects that messages are made of. */
final class Json {
    private Json() {}

    static JsonObject parse(String text) {
        return JsonParser.parseString(text).getAsJsonObject();
    }

    /** Takes each name followed by its value: a text, a number or a boolean. */
    static String object(Object... members) {
        JsonObject object = new JsonObject();
        for (int i = 0; i < members.length; i += 2) {
            String name = (String)members[i];
            if (members[i + 1] instanceof Number number) {
                object.addProperty(name, number);
            } else if (members[i + 1] instanceof Boolean flag) {
                object.addProperty(name, flag);
            } else {
                object.addProperty(name, (String)members[i + 1]);
            }
        }
        return object.toString();
    }

    static String size(int width, int height) {
        return object("height", height, "width", width);
    }
}
