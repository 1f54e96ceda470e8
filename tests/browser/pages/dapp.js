// What a DApp does with the wallet's browser: it writes to its console and
// receives scripts the wallet runs in it.
window._echo = function (text) {
  document.getElementById('state').textContent = text;
  console.log('echo:' + text);
};
console.log('handlers:' + typeof window.messageHandlers + ':' + typeof window.messageHandlers.redirect);
// An embedded frame of another origin writes too; the wallet must not take it for the page.
const frame = new URLSearchParams(location.search).get('frame');
if (frame)
  document.getElementById('frame').src = frame;
