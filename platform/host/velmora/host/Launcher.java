package velmora.host;

import com.qo.UiThread;
import java.net.URISyntaxException;
import java.nio.file.Files;
import java.nio.file.Path;
import velmora.host.plugins.Plugins;

/**
 * Starts the game that was built beside this jar: lib/libvelmora.so, with the folder assets/ next to lib/.
 */
public final class Launcher {
    private Launcher() {}

    public static void main(String[] arguments) throws URISyntaxException {
        // While the libraries load and the window opens.
        new Thread(() -> UiThread.post(Plugins::warmUp)).start();

        Path jar = Path.of(Launcher.class.getProtectionDomain().getCodeSource().getLocation().toURI());
        Path library = jar.resolveSibling(System.mapLibraryName("velmora"));
        if (!Files.exists(library)) {
            fail(library + " has not been built");
        }
        try {
            System.load(library.toString());
        } catch (UnsatisfiedLinkError error) {
            fail(error.getMessage());
        }
        String assetRoot = jar.getParent().resolveSibling("assets").toString();
        System.exit(run(new Activity(new DesktopHost(Outbox.NATIVE)), arguments, assetRoot));
    }

    /** Makes this thread the engine's until the game ends, and returns the exit status. */
    private static native int run(Activity activity, String[] arguments, String assetRoot);

    private static void fail(String problem) {
        System.err.println("velmora: " + problem);
        System.exit(1);
    }
}
