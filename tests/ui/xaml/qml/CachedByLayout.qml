import Rewinda.Platform.Xaml
import RewindaTest

RecordingPage {
    navigationCacheMode: Xaml.NavigationCacheMode.Enabled
}
