package velmora.host;

import com.qo.PluginHost;
import java.util.LinkedHashMap;
import java.util.Map;
import velmora.host.plugins.Answerer;
import velmora.host.plugins.Plugins;

/**
 * The desktop's answers. It has no outside SDK and never uses the network, and it pretends to neither:
 * plugins start, remote values are their defaults, sign-in is refused, ads find no fill and events go to the
 * debug log.
 *
 * <p>A plugin or tag that it does not know is a mistake on the native side, and throws.
 */
public final class DesktopHost implements PluginHost {
    /** Several native halves may share a plugin, which stays until the last is withdrawn. */
    private record Plugin(Answerer answerer, int users) {}

    private final Outbox outbox;
    private final Log log = new Log();
    private final Answerer platform;
    private final Map<String, Plugin> plugins = new LinkedHashMap<>();

    public DesktopHost(Outbox outbox) {
        this.outbox = outbox;
        platform = Plugins.platform(outbox, log);
    }

    @Override
    public void initialize(String libraryVersion) {
        log.debug("library version " + libraryVersion);
    }

    @Override
    public void setLogLevel(int priority) {
        log.setThreshold(priority);
    }

    @Override
    public void addPlugin(String name) {
        Plugin known = plugins.get(name);
        plugins.put(name, known == null ? new Plugin(Plugins.create(name, outbox, log), 1)
                                        : new Plugin(known.answerer(), known.users() + 1));
    }

    @Override
    public void removePlugin(String name) {
        Plugin known = plugins.remove(name);
        if (known == null) {
            throw new IllegalArgumentException("the plugin " + name + " has not been added");
        }
        if (known.users() > 1) {
            plugins.put(name, new Plugin(known.answerer(), known.users() - 1));
        }
    }

    @Override
    public String call(String tag, String message) {
        for (Plugin plugin : plugins.values()) {
            if (plugin.answerer().knows(tag)) {
                return plugin.answerer().answer(tag, message);
            }
        }
        return platform.answer(tag, message);
    }
}
