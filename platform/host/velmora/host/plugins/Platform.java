package velmora.host.plugins;

import com.google.gson.JsonObject;
import java.net.URLEncoder;
import java.nio.charset.StandardCharsets;
import velmora.host.Stage;

/** The device and the app, as a desktop has them. */
final class Platform {
    private static final String APPLICATION_ID = "com.example.velmora";

    private Platform() {}

    static void define(Answerer platform) {
        Package app = Platform.class.getPackage();
        platform.reply(APPLICATION_ID, "getApplicationId");
        platform.reply(app.getImplementationTitle(), "getApplicationName");
        platform.reply(app.getImplementationVersion(), "getVersionName");
        platform.reply(versionCode(app.getImplementationVersion()), "getVersionCode");

        platform.on("getDensity", message -> Stage.density());
        platform.on("getViewSize", Platform::windowSize);
        platform.on("getScreenSize", Platform::windowSize);
        platform.on("getSafeInset", message -> Json.object("bottom", 0, "left", 0, "right", 0, "top", 0));
        platform.on("sendMail", message -> Stage.openUrl(mailto(Json.parse(message))));

        // There are no phone apps here, no store and no device identity; and no host is ever asked.
        platform.reply(false, "isApplicationInstalled", "openApplication", "isInstantApp", "isTablet");
        platform.log("showInstallPrompt");
        platform.replyAsync("", "getDeviceId", "getInstallReferrer");
        platform.replyAsync(false, "testConnection");
    }

    /** 1.2.3 is 10203. */
    private static int versionCode(String version) {
        int code = 0;
        for (String number : version.split("\\.")) {
            code = code * 100 + Integer.parseInt(number);
        }
        return code;
    }

    private static String windowSize(String message) {
        return Json.size(Stage.frameWidth(), Stage.frameHeight());
    }

    /** RFC 6068, which wants CR LF between the body's lines. */
    private static String mailto(JsonObject mail) {
        String recipient = percentEncode(mail.get("recipient").getAsString()).replace("%40", "@");
        String subject = percentEncode(mail.get("subject").getAsString().replaceAll("\\R", " "));
        String body = percentEncode(mail.get("body").getAsString().replaceAll("\\R", "\r\n"));
        return "mailto:" + recipient + "?subject=" + subject + "&body=" + body;
    }

    /** The encoder is made for forms, where a blank is "+". */
    private static String percentEncode(String text) {
        return URLEncoder.encode(text, StandardCharsets.UTF_8).replace("+", "%20").replace("*", "%2A");
    }
}
